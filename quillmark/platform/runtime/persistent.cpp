/*
 * Runs an object's `DefineProperties` against a filer, in one direction to collect a property tree
 * and in the other to apply one. The public functions differ in the purpose they hand to the
 * filer, and copying is a save followed by a load through a temporary tree.
 */
#include "quillmark/platform/runtime/persistent.h"

#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/filer.h"

namespace quillmark {
namespace {

using enum TFiler::Purpose;

TProperties Save(const TPersistent& object, TFiler::Purpose purpose) {
  // One list serves both directions, and changes nothing while saving.
  auto& listed = const_cast<TPersistent&>(object);
  return TFiler::Save([&](TFiler& filer) { listed.DefineProperties(filer); }, purpose);
}

void Load(TPersistent& object, const TProperties& properties, TFiler::Purpose purpose) {
  TFiler::Load([&](TFiler& filer) { object.DefineProperties(filer); }, properties, purpose);
}

}  // namespace

void TPersistent::Assign(const TPersistent& source) {
  // Compares the dynamic classes exactly, so an object of a derived class is refused too.
  if (typeid(source) != typeid(*this)) {
    throw EConvertError("Cannot assign a " + source.ClassName() + " to a " + ClassName());
  }
  CopyProperties(source, *this);
}

TProperties SaveProperties(const TPersistent& object) { return Save(object, kStore); }

TProperties SaveAllProperties(const TPersistent& object) { return Save(object, kRestore); }

void LoadProperties(TPersistent& object, const TProperties& properties) {
  Load(object, properties, kStore);
}

void SetProperty(TPersistent& object, std::string_view name, const Variant& value) {
  LoadProperties(object, {{.Name = std::string(name), .Values = {value}}});
}

void CopyProperties(const TPersistent& source, TPersistent& target) {
  // The source is read completely before the target changes; copying onto itself is skipped.
  if (&source != &target) Load(target, Save(source, kCopy), kCopy);
}

}  // namespace quillmark
