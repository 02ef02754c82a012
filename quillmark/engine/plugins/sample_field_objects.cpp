/*
 * Connects five field objects to the type words by which the plugin manager knows them.
 * Registering and unregistering walk the same table, so an entry added there takes part in both.
 */
#include "quillmark/engine/plugins/sample_field_objects.h"

#include <array>

#include "quillmark/engine/core/plugin_manager.h"
#include "quillmark/engine/plugins/image_info_field.h"
#include "quillmark/engine/plugins/number_to_words_field.h"
#include "quillmark/engine/plugins/star_field.h"
#include "quillmark/engine/plugins/text_fields.h"

namespace quillmark {
namespace {

struct TNamedFieldObject {
  std::u16string_view TypeWord;
  TKXReportCustomFieldObject& Object;
};

// The objects hold no state, so all runs share them.
template <typename T>
T& Instance() {
  // Each type gets one object, created at first use. Later calls return that same object, so
  // unregistering names the very one that was registered.
  static T object;
  return object;
}

// Only references are held, so building the table anew for each call copies no field object. A new
// entry also needs a higher array size.
std::array<TNamedFieldObject, 5> SampleFieldObjects() {
  return {{{u"num2words", Instance<TKXReportNumberToWordsFieldObject>()},
           {u"length", Instance<TKXReportTextLengthFieldObject>()},
           {u"star", Instance<TKXReportStarFieldObject>()},
           {u"uppercase", Instance<TKXReportUpperCaseFieldObject>()},
           {u"imageinfo", Instance<TKXReportImageInfoFieldObject>()}}};
}

}  // namespace

void RegisterSampleFieldObjects() {
  for (const TNamedFieldObject& sample : SampleFieldObjects()) {
    KXReportPluginManager().RegisterFieldObject(sample.TypeWord, sample.Object);
  }
}

void UnregisterSampleFieldObjects() {
  for (const TNamedFieldObject& sample : SampleFieldObjects()) {
    KXReportPluginManager().UnRegisterFieldObject(sample.TypeWord, sample.Object);
  }
}

}  // namespace quillmark
