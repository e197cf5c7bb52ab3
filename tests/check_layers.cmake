# Fails if a file under SOURCE includes from a layer that its own does not stand on, or if a header of the engine
# includes a library that must stay behind it.
cmake_minimum_required(VERSION 3.25)

set(engine_may_use engine)
set(sdk_may_use sdk engine)
set(foundation_may_use foundation engine)
set(framework_may_use framework engine)
set(geometry_may_use geometry ${framework_may_use})
set(effects_may_use effects engine)
set(app_may_use app foundation sdk ${framework_may_use})
set(game/core_may_use game/core ${app_may_use})
set(game/play_may_use game/play ${game/core_may_use})
set(host_may_use host engine)

foreach(layer engine sdk foundation framework geometry effects app game/core game/play host)
  list(JOIN ${layer}_may_use "|" allowed)
  file(GLOB_RECURSE files ${SOURCE}/${layer}/*.h ${SOURCE}/${layer}/*.cpp)
  foreach(file ${files})
    # Matched relative to the source folder, so that the checkout's own path cannot look like a layer.
    file(RELATIVE_PATH path ${SOURCE} ${file})
    file(STRINGS ${file} includes REGEX "^#include")
    foreach(line ${includes})
      if(line MATCHES "\".*/" AND NOT line MATCHES "\"(${allowed})/")
        message(SEND_ERROR "${file}: the layer ${layer} may not ${line}")
      elseif(path MATCHES "^engine/.*\\.h$" AND NOT path MATCHES "/(gl|box2d)/"
             AND line MATCHES "<(SDL|GLES|EGL|box2d|nlohmann)")
        message(SEND_ERROR "${file}: a public header of the engine may not ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
