# The game's layers, read from the table in src/layers.txt (one line per layer: "name: allowed ...").

# The game layers in table order: every line but the engine's and app's.
function(qb_read_layers table out)
  file(STRINGS ${table} lines REGEX "^[a-z_]+:")
  set(layers)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ":.*" "" name "${line}")
    string(REGEX REPLACE "^[^:]*:[ ]*" "" allowed "${line}")
    string(REGEX REPLACE "[ ]+" ";" allowed "${allowed}")
    if(NOT name STREQUAL "engine" AND NOT name STREQUAL "app")
      list(APPEND layers ${name})
      set_property(GLOBAL PROPERTY QB_LAYER_ALLOWED_${name} ${allowed})
    endif()
  endforeach()
  set(${out} ${layers} PARENT_SCOPE)
endfunction()

# Links a game layer into `target`. Game components register themselves for templates
# through static registrars, which a plain static link would drop when nothing else refers
# to their file: every game layer is linked whole, and always so (a library may not be
# linked both whole and plain into one program).
function(qb_link_layer target scope layer)
  get_target_property(type qb_${layer} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${target} ${scope} qb_${layer})
  else()
    target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,qb_${layer}>")
  endif()
endfunction()

# The library qb_<layer> of the sources under `dir`, linking the layers the table allows.
function(qb_add_layer layer dir)
  qb_glob_sources(sources ${dir})
  get_property(allowed GLOBAL PROPERTY QB_LAYER_ALLOWED_${layer})
  if(sources)
    add_library(qb_${layer} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(qb_${layer} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(qb_${layer} ${scope} ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(dep IN LISTS allowed)
    if(dep STREQUAL "engine")
      target_link_libraries(qb_${layer} ${scope} qb_engine)
    else()
      qb_link_layer(qb_${layer} ${scope} ${dep})
    endif()
  endforeach()
endfunction()
