# cmake -DOUT=dir -DTEMPLATE=sw.js.in -DFILES=a;b;c -P ServiceWorker.cmake
# Writes OUT/sw.js: the template with the list of files to cache and a cache
# name made from their contents.
set(list "")
set(digests "")
foreach(f ${FILES})
  file(SHA256 ${OUT}/${f} d)
  string(APPEND digests "${d}")
  string(APPEND list "  './${f}',\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 PG_CACHE_VERSION)
set(PG_CACHED_FILES "${list}")
configure_file(${TEMPLATE} ${OUT}/sw.js @ONLY)
