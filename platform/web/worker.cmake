# Writes the service worker of the web edition into the stage: the template with the list of the
# edition's files and a version made of the project's version and a digest of those files, so
# that every change of any of them is a new version for the browsers that keep the old one.
#   cmake -DTEMPLATE=... -DOUTPUT=... -DSTAGE=... -DVERSION=... "-DFILES=a;b" -P worker.cmake
set(digests "")
foreach(file IN LISTS FILES)
  file(SHA256 ${STAGE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
endforeach()
string(SHA256 digest "${digests}")
string(SUBSTRING ${digest} 0 12 digest)
set(WORKER_VERSION "${VERSION}-${digest}")
set(quoted "")
foreach(file IN LISTS FILES)
  list(APPEND quoted "'${file}'")
endforeach()
list(JOIN quoted ", " WORKER_FILES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
