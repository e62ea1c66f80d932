# Run by the target release_files (packaging/release.cmake): builds the
# Debian package with cpack and puts it, the web page as
# spurpunkte-blatt.html and SHA256SUMS (as sha256sum -c reads it) into
# OUTPUT_DIR, which holds nothing else afterwards.
foreach(variable BUILD_DIR CPACK VERSION PAGE OUTPUT_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "release_files.cmake needs -D${variable}=...")
  endif()
endforeach()

file(GLOB old_packages "${BUILD_DIR}/spurpunkte_*.deb")
if(old_packages)
  file(REMOVE ${old_packages})
endif()
execute_process(COMMAND "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake"
                WORKING_DIRECTORY "${BUILD_DIR}" RESULT_VARIABLE status OUTPUT_QUIET)
file(GLOB package "${BUILD_DIR}/spurpunkte_${VERSION}_*.deb")
list(LENGTH package packages)
if(NOT status EQUAL 0 OR NOT packages EQUAL 1)
  message(FATAL_ERROR "cpack made no package spurpunkte_${VERSION}_*.deb (status ${status})")
endif()

file(REMOVE_RECURSE "${OUTPUT_DIR}")
file(MAKE_DIRECTORY "${OUTPUT_DIR}")
file(COPY "${package}" DESTINATION "${OUTPUT_DIR}")
file(COPY_FILE "${PAGE}" "${OUTPUT_DIR}/spurpunkte-blatt.html")

get_filename_component(package_name "${package}" NAME)
set(sums "")
foreach(name IN ITEMS "${package_name}" spurpunkte-blatt.html)
  file(SHA256 "${OUTPUT_DIR}/${name}" sum)
  string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE "${OUTPUT_DIR}/SHA256SUMS" "${sums}")
message(STATUS "Release files in ${OUTPUT_DIR}: ${package_name}, spurpunkte-blatt.html, SHA256SUMS")
