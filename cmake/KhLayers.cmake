# The layer order of tools/layer_order.txt, kept by the compiler: each layer's sources see an include
# root of their own (build/layers/<n>/) that holds links to the folders of their layer and of the
# layers below it, and nothing else, so an include of an upper layer's header fails to compile. An
# include still being taken apart (tools/layer_exceptions.txt) links that one header, and the
# upper-layer headers it includes in turn, into a root only the including file's layer sees
# (build/layers/<n>-exceptions/), or into the layer's own root when the includer is a header.

file(STRINGS ${CMAKE_SOURCE_DIR}/tools/layer_order.txt kh_layer_lines)
set(KH_LAYER_COUNT 0)
foreach(line IN LISTS kh_layer_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  string(REPLACE " " ";" folders "${line}")
  foreach(folder IN LISTS folders)
    set(KH_LAYER_OF_${folder} ${KH_LAYER_COUNT})
  endforeach()
  set(KH_LAYER_FOLDERS_${KH_LAYER_COUNT} ${folders})
  math(EXPR KH_LAYER_COUNT "${KH_LAYER_COUNT} + 1")
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/tools/layer_order.txt ${CMAKE_SOURCE_DIR}/tools/layer_exceptions.txt)

# Links <header> (a path below the source root) and every header it includes from a layer above
# <layer> into <root>.
function(kh_layer_link_header root layer header)
  if(EXISTS ${root}/${header} OR NOT EXISTS ${CMAKE_SOURCE_DIR}/${header})
    return()
  endif()
  get_filename_component(dir ${root}/${header} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${header} ${root}/${header} SYMBOLIC)
  file(STRINGS ${CMAKE_SOURCE_DIR}/${header} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE ".*\"([^\"]+)\".*" "\\1" included "${include}")
    string(REGEX MATCH "^[^/]+" top "${included}")
    if(DEFINED KH_LAYER_OF_${top} AND KH_LAYER_OF_${top} GREATER layer)
      kh_layer_link_header(${root} ${layer} ${included})
    endif()
  endforeach()
endfunction()

# kh_layer_include_root(<layer index> <root variable> <exceptions variable>): makes the layer's
# include root, which the layers above may see too, and the root of its own exceptions, which only
# the layer's sources see, and names them.
function(kh_layer_include_root layer out out_exceptions)
  set(root ${CMAKE_BINARY_DIR}/layers/${layer})
  set(exceptions_root ${CMAKE_BINARY_DIR}/layers/${layer}-exceptions)
  file(REMOVE_RECURSE ${root} ${exceptions_root})
  file(MAKE_DIRECTORY ${root} ${exceptions_root})
  foreach(below RANGE ${layer})
    foreach(folder IN LISTS KH_LAYER_FOLDERS_${below})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
  endforeach()
  file(STRINGS ${CMAKE_SOURCE_DIR}/tools/layer_exceptions.txt exceptions REGEX "^[^#]")
  foreach(entry IN LISTS exceptions)
    string(REGEX MATCH "^[^/]+" top "${entry}")
    string(REGEX REPLACE "^[^ ]+ +" "" header "${entry}")
    string(REGEX REPLACE " .*" "" includer "${entry}")
    if(DEFINED KH_LAYER_OF_${top} AND KH_LAYER_OF_${top} EQUAL layer AND NOT header MATCHES "\\.\\.")
      # What a header of the layer includes, every file that includes the header needs as well.
      if(includer MATCHES "\\.h$")
        kh_layer_link_header(${root} ${layer} ${header})
      else()
        kh_layer_link_header(${exceptions_root} ${layer} ${header})
      endif()
    endif()
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
  set(${out_exceptions} ${exceptions_root} PARENT_SCOPE)
endfunction()

# kh_layer_of(<folder> <output variable>): the layer index of a top-level folder.
function(kh_layer_of folder out)
  if(NOT DEFINED KH_LAYER_OF_${folder})
    message(FATAL_ERROR "${folder} is in no layer of tools/layer_order.txt")
  endif()
  set(${out} ${KH_LAYER_OF_${folder}} PARENT_SCOPE)
endfunction()
