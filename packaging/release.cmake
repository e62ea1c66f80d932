# The files of a release, in <build>/release-files: the Debian package, the
# web page as the single file spurpunkte-blatt.html that a teacher opens or
# puts on any web space, and SHA256SUMS of both. Made by the target
# release_files (cmake --workflow --preset release-files); it needs the web
# page, so clang-19 and the WASI sysroot (web/page.cmake).
set(SPURPUNKTE_RELEASE_DIR ${PROJECT_BINARY_DIR}/release-files)
if(SPURPUNKTE_WEB_INDEX)
  # The page built here, or one built before (SPURPUNKTE_WEB_PAGE).
  set(page_target "")
  if(TARGET web_page)
    set(page_target web_page)
  endif()
  add_custom_target(release_files
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DCPACK=${CMAKE_CPACK_COMMAND}
            -DVERSION=${PROJECT_VERSION} -DPAGE=${SPURPUNKTE_WEB_INDEX}
            -DOUTPUT_DIR=${SPURPUNKTE_RELEASE_DIR}
            -P ${CMAKE_CURRENT_LIST_DIR}/release_files.cmake
    DEPENDS spurpunkte spurpunkte-blatt ${page_target}
    COMMENT "Making the release files in ${SPURPUNKTE_RELEASE_DIR}"
    VERBATIM)
else()
  add_custom_target(release_files
    COMMAND ${CMAKE_COMMAND} -E echo
            "release_files needs the web page: clang-19, lld-19 and the WASI sysroot"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
endif()
