# find_package(Quillmark) gives Quillmark::Quillmark, which needs no other package.
# find_package(Quillmark COMPONENTS Widgets) adds Quillmark::Widgets, which needs Qt 6 Widgets.

include("${CMAKE_CURRENT_LIST_DIR}/QuillmarkTargets.cmake")

if("Widgets" IN_LIST Quillmark_FIND_COMPONENTS
   AND EXISTS "${CMAKE_CURRENT_LIST_DIR}/QuillmarkWidgetsTargets.cmake")
  find_package(Qt6 6.4 QUIET COMPONENTS Widgets)
  if(TARGET Qt6::Widgets)
    include("${CMAKE_CURRENT_LIST_DIR}/QuillmarkWidgetsTargets.cmake")
    set(Quillmark_Widgets_FOUND TRUE)
  endif()
endif()

foreach(_quillmark_component IN LISTS Quillmark_FIND_COMPONENTS)
  if(Quillmark_FIND_REQUIRED_${_quillmark_component} AND NOT Quillmark_${_quillmark_component}_FOUND)
    set(Quillmark_FOUND FALSE)
    string(CONCAT Quillmark_NOT_FOUND_MESSAGE "The component ${_quillmark_component} is missing. "
           "The only one is Widgets, which needs QUILLMARK_BUILD_WIDGETS and Qt 6 Widgets.")
  endif()
endforeach()
unset(_quillmark_component)
