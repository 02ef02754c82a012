/*
 * Checks that a memory stream produces deferred content once and on demand, and that an output
 * buffer keeps the order of its pieces.
 */
#include "quillmark/platform/runtime/stream.h"

#include <gmock/gmock.h>

#include "quillmark/platform/runtime/output_buffer.h"

namespace quillmark {
namespace {

struct TCountedContent : TDeferredContent {
  void WriteTo(TStream& stream) const override {
    ++Writes;
    stream.Write("content");
  }
  // Mutable because WriteTo is const but still has to count.
  mutable int Writes = 0;
};

TEST(MemoryStream, MakesDeferredBytesOnceAndOnlyWhenAsked) {
  const auto content = std::make_shared<TCountedContent>();
  TKXMemoryStream stream("old");
  stream.SetDeferredContent(content);
  stream.SetPosition(0);
  EXPECT_EQ(content->Writes, 0);
  EXPECT_EQ(stream.ReadAll(), "content");
  // Reading keeps the content attached, since it still matches the bytes. The write below changes
  // them and detaches it.
  EXPECT_EQ(stream.DeferredContent(), content);

  stream.SetPosition(4);
  stream.Write("inued");
  EXPECT_EQ(stream.Bytes(), "continued");
  EXPECT_EQ(stream.DeferredContent(), nullptr);
  EXPECT_EQ(content->Writes, 1);
}

TEST(OutputBuffer, HandsOnEverythingInOrder) {
  TKXMemoryStream stream;
  TOutputBuffer out(stream);
  const std::string filler(100'000, 'x');
  out << filler << u"é" << INT64_MIN << '.';
  // The long text has already reached the stream, while the short pieces after it wait for Flush.
  EXPECT_EQ(stream.Size(), filler.size());
  out.Flush();
  EXPECT_EQ(stream.Bytes(), filler + "é-9223372036854775808.");
}

}  // namespace
}  // namespace quillmark
