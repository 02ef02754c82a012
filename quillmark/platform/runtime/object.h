#pragma once

#include <string>
#include <typeinfo>

namespace quillmark {

/// The name of a class without its namespace, such as "TKXReportBarVisualizer".
std::string ClassNameOf(const std::type_info& type);

/// The root of everything that is handed around without its type: the object that an error is
/// about, an object attached to a variable. Ask what it is with `dynamic_cast`.
class TObject {
 public:
  virtual ~TObject() = default;

  std::string ClassName() const { return ClassNameOf(typeid(*this)); }

 protected:
  TObject() = default;
  TObject(const TObject&) = default;
  TObject& operator=(const TObject&) = default;
};

}  // namespace quillmark
