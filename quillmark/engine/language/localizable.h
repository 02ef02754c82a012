#pragma once

namespace quillmark {

class TKXReportGeneratorTexts;

/// What message lookup needs of a generator.
class IKXLocalizable {
 public:
  /// The position of its language in the registry; negative for none.
  virtual int LanguageIndex() const = 0;
  virtual void SetLanguageIndex(int index) = 0;
  /// The texts that its runs write into reports.
  virtual TKXReportGeneratorTexts& GeneratorTexts() = 0;

 protected:
  ~IKXLocalizable() = default;
};

}  // namespace quillmark
