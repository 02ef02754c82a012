#include <cstdlib>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
  // Expected texts are written for the C locale, whatever the developer's own is.
  setenv("LC_ALL", "C", 1);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
