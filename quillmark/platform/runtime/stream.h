#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace quillmark {

/// Bytes with a position. A write that cannot be completed throws `EWriteError`.
class TStream {
 public:
  virtual ~TStream() = default;

  /// Returns how many bytes were read, which is fewer than asked for only at the end.
  virtual std::size_t Read(std::span<char> buffer) = 0;
  virtual void Write(std::string_view bytes) = 0;

  virtual std::size_t Size() const = 0;
  virtual std::size_t Position() const = 0;
  virtual void SetPosition(std::size_t position) = 0;

  /// Everything from the first byte on, wherever the stream stands.
  std::string ReadAll();
};

/// Content that knows how to become bytes, and does so only if somebody asks for them.
class TDeferredContent {
 public:
  virtual ~TDeferredContent() = default;
  virtual void WriteTo(TStream& stream) const = 0;
};

class TKXMemoryStream final : public TStream {
 public:
  TKXMemoryStream() = default;
  explicit TKXMemoryStream(std::string bytes) : bytes_(std::move(bytes)) {}

  std::size_t Read(std::span<char> buffer) override;
  void Write(std::string_view bytes) override;
  std::size_t Size() const override { return Bytes().size(); }
  std::size_t Position() const override { return position_; }
  void SetPosition(std::size_t position) override;

  const std::string& Bytes() const;
  void Clear();

  /// Replaces all that the stream holds, and rewinds it.
  void SetDeferredContent(std::shared_ptr<const TDeferredContent> content);
  /// What was set above, until the stream is written to or cleared.
  const std::shared_ptr<const TDeferredContent>& DeferredContent() const { return deferred_; }

 private:
  std::shared_ptr<const TDeferredContent> deferred_;
  mutable std::string bytes_;  // With deferred content: empty until first needed.
  std::size_t position_ = 0;
};

}  // namespace quillmark
