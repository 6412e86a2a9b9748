set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "Sardovan <${CONTACT_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arabic player for a catalogue of recorded sermons")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Pick a title and press Play: the recording is streamed from the web.")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# What the program needs without linking it.
file(STRINGS ${PROJECT_SOURCE_DIR}/scripts/packages.txt runtime REGEX "^runtime ")
string(REGEX REPLACE "runtime +" "" runtime "${runtime}")
string(REGEX REPLACE "[ ;]+" ", " CPACK_DEBIAN_PACKAGE_DEPENDS "${runtime}")

include(CPack)
