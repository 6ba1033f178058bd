# The desktop entry, the AppStream metadata, the manual pages, an install into
# a scratch DESTDIR and the Debian package, checked by one script. Whether the
# command-line tool is part of the build is known only at generate time, hence
# the generator expression.
add_test(NAME packaging
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/check_packaging.sh
          ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}
          $<TARGET_EXISTS:feiertermin-cli> ${PROJECT_VERSION})
set_tests_properties(packaging PROPERTIES TIMEOUT 300)
