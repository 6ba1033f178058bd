# Script mode (cmake -P): writes the text of the table IN as a C++ raw string
# literal into OUT, so that the data files under data/ are compiled into the
# programs and no file is needed at run time.
#   cmake -DIN=data/tabellen/x.tsv -DOUT=build/.../x.inc -P cmake/einbetten.cmake
file(READ "${IN}" inhalt)
string(FIND "${inhalt}" ")tsv\"" kollision)
if(NOT kollision EQUAL -1)
  message(FATAL_ERROR "${IN}: the text )tsv\" would end the embedded string")
endif()
file(WRITE "${OUT}.neu" "R\"tsv(${inhalt})tsv\"\n")
# Only a changed table rebuilds what includes it.
configure_file("${OUT}.neu" "${OUT}" COPYONLY)
file(REMOVE "${OUT}.neu")
