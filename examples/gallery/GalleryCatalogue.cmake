# The gallery's English text catalogue: translations/kivgallery_en.ts compiled
# with lrelease -idbased and embedded as :/kivgallery/i18n/kivgallery_en.qm.
# The gallery preset builds no tests, so LinguistTools is found here.
find_package(Qt5 5.15 REQUIRED COMPONENTS LinguistTools)

function(kiv_add_gallery_catalogue target)
  set(ts ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/translations/kivgallery_en.ts)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target})
  set_source_files_properties(${ts} PROPERTIES OUTPUT_LOCATION ${out})
  qt5_add_translation(qm ${ts} OPTIONS -idbased -silent)
  set(qrc ${out}/kivgallery_i18n.qrc)
  file(WRITE ${qrc}.tmp "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/kivgallery/i18n\">\n  <file>kivgallery_en.qm</file>\n</qresource>\n</RCC>\n")
  file(COPY_FILE ${qrc}.tmp ${qrc} ONLY_IF_DIFFERENT)
  set_source_files_properties(${qrc} PROPERTIES OBJECT_DEPENDS "${qm}")
  add_library(${target} OBJECT ${qrc} ${qm})
  target_link_libraries(${target} PRIVATE Qt5::Core)
endfunction()
