# Writes SITE/sw.js from WORKER with @VERSION@ replaced by a hash of the files
# the worker caches (cmake -P, after each link of the browser build).
set(cached index.html manifest.webmanifest lilyhop.js lilyhop.wasm lilyhop.data icon-192.png icon-512.png)
set(sums "")
foreach(file ${cached})
  if(EXISTS ${SITE}/${file})
    file(SHA256 ${SITE}/${file} sum)
    string(APPEND sums "${file}=${sum};")
  endif()
endforeach()
string(SHA256 all "${sums}")
string(SUBSTRING ${all} 0 16 VERSION)
configure_file(${WORKER} ${SITE}/sw.js @ONLY)
