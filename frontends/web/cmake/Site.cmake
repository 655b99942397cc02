# Puts the page together (cmake -P): the page's files, fonts, the pack and
# its icons, build-info.js (versions and sizes) and the service worker with
# this build's file list. Inputs: SRC, OUT, PACK_DIR, FONTS.
foreach(f style.css host.js manifest.webmanifest)
  file(COPY_FILE "${SRC}/${f}" "${OUT}/${f}" ONLY_IF_DIFFERENT)
endforeach()
file(MAKE_DIRECTORY "${OUT}/fonts" "${OUT}/icons")
foreach(f DejaVuSans.ttf DejaVuSans-Bold.ttf)
  file(COPY_FILE "${FONTS}/${f}" "${OUT}/fonts/${f}" ONLY_IF_DIFFERENT)
endforeach()
file(COPY_FILE "${PACK_DIR}/vantor.pack" "${OUT}/vantor.pack" ONLY_IF_DIFFERENT)
# Each screen's own pack, fetched once the main menu is up.
file(GLOB old_packs "${OUT}/vantor-*.pack")
if(old_packs)
  file(REMOVE ${old_packs})
endif()
file(GLOB screen_packs RELATIVE "${PACK_DIR}" "${PACK_DIR}/vantor-*.pack")
foreach(p ${screen_packs})
  file(COPY_FILE "${PACK_DIR}/${p}" "${OUT}/${p}")
endforeach()
foreach(f icon-192.png icon-512.png)
  file(COPY_FILE "${PACK_DIR}/icons/${f}" "${OUT}/icons/${f}" ONLY_IF_DIFFERENT)
endforeach()

file(READ "${PACK_DIR}/pack-info.json" info)
string(JSON pack_version GET "${info}" version)
string(JSON pack_rate GET "${info}" sampleRate)
string(JSON more_packs ERROR_VARIABLE no_packs GET "${info}" packs)
if(no_packs)
  set(more_packs "[]")
endif()
string(JSON more_count LENGTH "${more_packs}")
set(more_files "")
if(more_count GREATER 0)
  math(EXPR last "${more_count} - 1")
  foreach(i RANGE ${last})
    string(JSON f GET "${more_packs}" ${i} file)
    string(JSON v GET "${more_packs}" ${i} version)
    string(APPEND more_files ", '${f}?v=${v}'")
  endforeach()
endif()
# The pictures the app's start draws (tools/webpack/FirstFrame.cpp): the
# page decodes the first frame's before the boot and the next ones after it.
set(first_frame "[]")
set(soon_after "[]")
if(EXISTS "${PACK_DIR}/first-frame.json")
  file(READ "${PACK_DIR}/first-frame.json" first_info)
  string(JSON first_frame GET "${first_info}" first)
  string(JSON soon_after GET "${first_info}" soon)
endif()
file(SIZE "${OUT}/vantor.pack" pack_bytes)
file(SIZE "${OUT}/vantor.wasm" wasm_bytes)
file(SHA256 "${OUT}/vantor.wasm" wasm_hash)
file(SHA256 "${OUT}/vantor.js" js_hash)
file(SHA256 "${OUT}/vantor-mixer.wasm" mixer_hash)
string(SUBSTRING "${mixer_hash}" 0 16 mixer_v)
string(SUBSTRING "${wasm_hash}" 0 16 wasm_v)
string(SUBSTRING "${js_hash}" 0 16 js_v)

set(page_hash "")
foreach(f index.html style.css host.js manifest.webmanifest sw.js)
  file(SHA256 "${SRC}/${f}" h)
  string(APPEND page_hash "${h}")
endforeach()
string(SHA256 version "${page_hash}${wasm_hash}${js_hash}${mixer_hash}${pack_version}")
string(SUBSTRING "${version}" 0 16 version)

file(WRITE "${OUT}/build-info.js.new"
"// Written by the build: this version's files and their sizes.
self.VANTOR_BUILD = {
  version: '${version}',
  js: 'vantor.js?v=${js_v}',
  wasm: 'vantor.wasm?v=${wasm_v}',
  mixer: 'vantor-mixer.wasm?v=${mixer_v}',
  pack: 'vantor.pack?v=${pack_version}',
  wasmBytes: ${wasm_bytes},
  packBytes: ${pack_bytes},
  sampleRate: ${pack_rate},
  // Each screen's own pack: its name, file, version, size and files.
  packs: ${more_packs},
  // The pictures the main menu's first frame draws, and those the frames
  // after it draw first, in that order.
  firstFrame: ${first_frame},
  soon: ${soon_after},
};
")
file(COPY_FILE "${OUT}/build-info.js.new" "${OUT}/build-info.js" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}/build-info.js.new")

# The page asks for the app, its mixer and the main menu's pack while it is
# still reading host.js (fetch() in host.js then takes the same downloads).
file(READ "${SRC}/index.html" page)
string(CONCAT preload
  "<link rel=\"preload\" href=\"vantor.wasm?v=${wasm_v}\" as=\"fetch\" crossorigin>\n"
  "<link rel=\"preload\" href=\"vantor.pack?v=${pack_version}\" as=\"fetch\" crossorigin>\n"
  "<link rel=\"preload\" href=\"vantor-mixer.wasm?v=${mixer_v}\" as=\"fetch\" crossorigin>\n"
  "<link rel=\"preload\" href=\"vantor.js?v=${js_v}\" as=\"script\">")
string(REPLACE "@VANTOR_PRELOAD@" "${preload}" page "${page}")
file(WRITE "${OUT}/index.html.new" "${page}")
file(COPY_FILE "${OUT}/index.html.new" "${OUT}/index.html" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}/index.html.new")

set(files "'./', 'index.html', 'style.css', 'host.js', 'build-info.js', 'manifest.webmanifest', "
          "'vantor.js?v=${js_v}', 'vantor.wasm?v=${wasm_v}', 'vantor-mixer.wasm?v=${mixer_v}', 'vantor.pack?v=${pack_version}', "
          "'fonts/DejaVuSans.ttf', 'fonts/DejaVuSans-Bold.ttf', 'icons/icon-192.png', 'icons/icon-512.png'${more_files}")
string(JOIN "" files ${files})
file(READ "${SRC}/sw.js" sw)
string(REPLACE "@VANTOR_VERSION@" "${version}" sw "${sw}")
string(REPLACE "@VANTOR_FILES@" "${files}" sw "${sw}")
file(WRITE "${OUT}/sw.js.new" "${sw}")
file(COPY_FILE "${OUT}/sw.js.new" "${OUT}/sw.js" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}/sw.js.new")
message(STATUS "web page: version ${version}, wasm ${wasm_bytes} bytes, pack ${pack_bytes} bytes")
