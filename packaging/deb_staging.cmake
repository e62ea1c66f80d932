# Run by cpack after it has installed the package's files into its staging
# folder: adds what a Debian package carries beyond cmake --install, so that
# lintian finds no error. Manual pages and the changelog are compressed with
# gzip -9n (no name, no time stamp: the same bytes on every build), and the
# licence moves into the copyright file, under a machine-readable header.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${root}/share/doc/${CPACK_PACKAGE_NAME}")

function(gzip_into source target)
  execute_process(COMMAND gzip -9nc "${source}" OUTPUT_FILE "${target}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${source}: ${status}")
  endif()
endfunction()

file(GLOB pages "${root}/share/man/man1/*.1")
foreach(page IN LISTS pages)
  gzip_into("${page}" "${page}.gz")
  file(REMOVE "${page}")
endforeach()

gzip_into("${CPACK_SPURPUNKTE_SOURCE_DIR}/packaging/changelog" "${doc}/changelog.gz")

file(READ "${CPACK_SPURPUNKTE_SOURCE_DIR}/LICENSE" licence)
string(REGEX REPLACE "\n+$" "" licence "${licence}")
# In the copyright format a blank line inside a field is written " .".
string(REGEX REPLACE "\n\n" "\n .\n" licence "${licence}")
string(REGEX REPLACE "\n([^ ])" "\n \\1" licence "${licence}")
file(WRITE "${doc}/copyright" "\
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${CPACK_PACKAGE_NAME}

Files: *
Copyright: 2026 the spurpunkte developers
License: Expat
 ${licence}
")
file(REMOVE "${doc}/LICENSE")
