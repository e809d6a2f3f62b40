# The web edition: game and frontend compiled to WebAssembly, staged with the page in stage/.
#
# The content generators (fonts, pictures, data files, icons) run on this machine: a native build
# of the tools in host/ is made while configuring and brought up to date before the content.

set(TRAID_HOST_DIR ${CMAKE_BINARY_DIR}/host)
set(TRAID_HOST_TOOLS fontgen artpack worldpack icons)

if(NOT EXISTS ${TRAID_HOST_DIR}/CMakeCache.txt)
  message(STATUS "Configuring the content tools for this machine in ${TRAID_HOST_DIR}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=CC --unset=CXX --unset=CFLAGS --unset=CXXFLAGS
            --unset=LDFLAGS ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR} -B ${TRAID_HOST_DIR}
            -DCMAKE_BUILD_TYPE=Release -DTRAID_BENCHMARKS=OFF
    RESULT_VARIABLE host_result)
  if(NOT host_result EQUAL 0)
    file(REMOVE ${TRAID_HOST_DIR}/CMakeCache.txt)
    message(FATAL_ERROR "The content tools could not be configured for this machine "
                        "(the native build's packages are needed too: scripts/setup.sh installs them)")
  endif()
endif()

# Rebuilt at every build, on every core; the content that depends on a tool is remade when the
# tool changes.
cmake_host_system_information(RESULT host_cores QUERY NUMBER_OF_LOGICAL_CORES)
add_custom_target(
  host_tools
  COMMAND ${CMAKE_COMMAND} --build ${TRAID_HOST_DIR} --target ${TRAID_HOST_TOOLS} --parallel
          ${host_cores}
  COMMENT "Building the content tools for this machine"
  VERBATIM)

foreach(tool IN LISTS TRAID_HOST_TOOLS)
  add_executable(${tool} IMPORTED GLOBAL)
  set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${TRAID_HOST_DIR}/tools/${tool}/${tool})
endforeach()

set(CMAKE_EXECUTABLE_SUFFIX ".js")
# emscripten's tools are Node programs that need Debian's Node modules, whatever node is first on
# the PATH.
set(TRAID_NODE_PATH /usr/share/nodejs CACHE PATH "Node modules for emscripten's tools")
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${TRAID_NODE_PATH})
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${TRAID_NODE_PATH})

add_subdirectory(common)
add_subdirectory(platform)
add_subdirectory(content)
add_subdirectory(game)
add_subdirectory(frontend)

foreach(target face_tables content_game_pictures content_frontend_pictures world_data)
  add_dependencies(${target} host_tools)
endforeach()

# Each program is a module of its own that the page instantiates afresh for every run; the page
# calls main with the program's arguments, and the program's exit reaches the page.
set(web_programs game frontend)
set(web_exports ThicketGame ThicketFrontend)
foreach(program export IN ZIP_LISTS web_programs web_exports)
  target_link_options(
    ${program}
    PRIVATE
    -sASYNCIFY
    -sASYNCIFY_STACK_SIZE=65536
    -sASYNCIFY_IMPORTS=JsSleep
    -sTOTAL_STACK=1048576
    -sALLOW_MEMORY_GROWTH
    -sMODULARIZE
    -sEXPORT_NAME=${export}
    -sENVIRONMENT=web
    -sEXIT_RUNTIME
    -sINVOKE_RUN=0
    -sFORCE_FILESYSTEM
    -sEXPORTED_RUNTIME_METHODS=callMain,FS,ENV,addRunDependency,removeRunDependency
    -lidbfs.js)
endforeach()

# The page, its script and style, the manifest and the icons.
set(page_dir ${PROJECT_SOURCE_DIR}/platform/web/page)
set(page_files index.html traid-page.js traid-page.css manifest.webmanifest)

set(page_outputs)
foreach(file ${page_files})
  add_custom_command(
    OUTPUT ${STAGE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_dir}/${file} ${STAGE_DIR}/${file}
    DEPENDS ${page_dir}/${file}
    VERBATIM)
  list(APPEND page_outputs ${STAGE_DIR}/${file})
endforeach()
add_custom_command(
  OUTPUT ${STAGE_DIR}/walkthrough.txt
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/content/walkthrough.txt
          ${STAGE_DIR}/walkthrough.txt
  DEPENDS ${PROJECT_SOURCE_DIR}/content/walkthrough.txt
  VERBATIM)
list(APPEND page_outputs ${STAGE_DIR}/walkthrough.txt)

set(icon_dir ${CMAKE_BINARY_DIR}/icons)
set(icon_sizes 32 192 512)
set(icon_outputs)
set(icon_copies)
foreach(size ${icon_sizes})
  list(APPEND icon_outputs ${STAGE_DIR}/icon-${size}.png)
  list(APPEND icon_copies COMMAND ${CMAKE_COMMAND} -E copy
       ${icon_dir}/${size}x${size}/thicket-raid.png ${STAGE_DIR}/icon-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${icon_outputs}
  COMMAND icons ${icon_dir} thicket-raid ${icon_sizes} ${icon_copies}
  DEPENDS icons
  COMMENT "Drawing the page's icons"
  VERBATIM)

# The service worker, stamped with the files it caches: after the programs, the data and the
# page are staged.
set(worker_files index.html traid-page.js traid-page.css manifest.webmanifest frontend.js
                 frontend.wasm game.js game.wasm ZUNK4DAT.GFX ZUNK42.DAT)
foreach(size ${icon_sizes})
  list(APPEND worker_files icon-${size}.png)
endforeach()
list(JOIN worker_files "\;" worker_list)
add_custom_command(
  OUTPUT ${STAGE_DIR}/traid-worker.js
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${page_dir}/traid-worker.js.in -DOUTPUT=${STAGE_DIR}/traid-worker.js
          -DSTAGE=${STAGE_DIR} -DVERSION=${PROJECT_VERSION} -DFILES=${worker_list} -P
          ${PROJECT_SOURCE_DIR}/platform/web/worker.cmake
  DEPENDS ${page_dir}/traid-worker.js.in ${PROJECT_SOURCE_DIR}/platform/web/worker.cmake
          ${page_outputs} ${icon_outputs} game frontend world_data
  COMMENT "Stamping the page's service worker"
  VERBATIM)
add_custom_target(web_page ALL DEPENDS ${page_outputs} ${icon_outputs})
add_dependencies(web_page host_tools)
add_custom_target(web_worker ALL DEPENDS ${STAGE_DIR}/traid-worker.js)
