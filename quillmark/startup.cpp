// Everything that the library registers, in one visible order. Loading the library runs it, so an
// application needs no call of its own.

namespace quillmark {
namespace {

void StartUp() {}

void ShutDown() {}

const struct TLibraryLifetime {
  TLibraryLifetime() { StartUp(); }
  ~TLibraryLifetime() { ShutDown(); }
} kLibraryLifetime;

}  // namespace
}  // namespace quillmark
