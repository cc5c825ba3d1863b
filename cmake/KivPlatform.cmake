# kiv_find_system_library(<prefix> <pkg-config module>...)
# System libraries a stand-in links, as the imported target PkgConfig::<prefix>.
# The installed package checks for the same modules.
function(kiv_find_system_library prefix)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(${prefix} REQUIRED IMPORTED_TARGET GLOBAL ${ARGN})
  set_property(GLOBAL APPEND PROPERTY KIV_SYSTEM_MODULES ${ARGN})
endfunction()

# kiv_add_platform(<Name> SOURCES ... [DEPS ...])
# A stand-in of one sibling library: a static target <Name> (alias Kiv::<Name>)
# whose folder is on the include path. All stand-ins are linked whole into the
# KivWidgets shared library, so the library, its tests and the gallery share
# one copy of every singleton.
function(kiv_add_platform name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  add_library(Kiv::${name} ALIAS ${name})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:include/KivWidgets/platform/${name}>)
  # Other stand-ins are linked whole into KivWidgets; a plain link to one here
  # would clash with that, so they are named with the same feature.
  set(deps "")
  foreach(dep ${ARG_DEPS})
    if(dep MATCHES "^Kiv::")
      list(APPEND deps "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
    else()
      list(APPEND deps ${dep})
    endif()
  endforeach()
  target_link_libraries(${name} PUBLIC Qt5::Core Qt5::Gui Qt5::Widgets ${deps})
  kiv_target_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY KIV_PLATFORM_TARGETS ${name})
  install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/KivWidgets/platform/${name}
    FILES_MATCHING PATTERN "*.h" PATTERN "*_p.h" EXCLUDE)
endfunction()
