include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(QUILLMARK_DESIGNER_PLUGIN_DIR ${CMAKE_INSTALL_LIBDIR}/qt6/plugins/designer
    CACHE STRING "Where the Qt Designer plug-in is installed, relative to the prefix")
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Quillmark)

# A target finds our libraries relative to itself, so that the prefix can be moved.
function(quillmark_set_rpath target destination)
  cmake_path(ABSOLUTE_PATH destination BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX})
  cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_LIBDIR BASE_DIRECTORY ${destination}
             OUTPUT_VARIABLE libraries)
  set_target_properties(${target} PROPERTIES
    INSTALL_RPATH "$ORIGIN/${libraries}" INSTALL_RPATH_USE_LINK_PATH ON)
endfunction()

# Each library has an export file of its own: only those who ask for the widgets need Qt.
function(quillmark_install_library target export)
  quillmark_set_rpath(${target} ${CMAKE_INSTALL_LIBDIR})
  install(TARGETS ${target} EXPORT ${export} INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(EXPORT ${export} NAMESPACE Quillmark:: DESTINATION ${package_dir})
endfunction()

# What applications include. These are installed with all that they include in turn, and no others.
set(public_headers
  quillmark/quillmark.h
  quillmark/engine/core/conversions.h
  quillmark/engine/expression/grammar.h
  quillmark/engine/expression/lexer.h
  quillmark/engine/formatting/color_names.h
  quillmark/engine/formatting/property_string.h
  quillmark/engine/formatting/spellers.h
  quillmark/engine/generator/fields/blob_insertion.h
  quillmark/engine/generator/fields/text_insertion.h
  quillmark/engine/plugins/sample_field_objects.h
  quillmark/engine/providers/calendar_query_processor.h)

quillmark_install_library(quillmark QuillmarkTargets)

if(QUILLMARK_BUILD_WIDGETS)
  quillmark_install_library(quillmark_widgets QuillmarkWidgetsTargets)
  list(APPEND public_headers
    quillmark/widgets/generator_widget.h
    quillmark/widgets/provider_widgets.h
    quillmark/widgets/shape_widget.h)
endif()

if(QUILLMARK_BUILD_DESIGNER_PLUGIN)
  quillmark_set_rpath(quillmark_designer ${QUILLMARK_DESIGNER_PLUGIN_DIR})
  install(TARGETS quillmark_designer LIBRARY DESTINATION ${QUILLMARK_DESIGNER_PLUGIN_DIR})
endif()

# Includes are followed when installing, since editing a header does not configure the build anew.
install(CODE "
  include([[${CMAKE_CURRENT_LIST_DIR}/InstallHeaders.cmake]])
  quillmark_install_headers([[${PROJECT_SOURCE_DIR}]] [[${CMAKE_INSTALL_INCLUDEDIR}]] ${public_headers})")

write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/QuillmarkConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES cmake/QuillmarkConfig.cmake ${PROJECT_BINARY_DIR}/package/QuillmarkConfigVersion.cmake
        DESTINATION ${package_dir})
