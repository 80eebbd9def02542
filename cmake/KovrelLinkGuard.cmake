# Qt Gui, Widgets and the screen side: what no engine and no engine test may link.
set(KOVREL_SCREEN_SIDE Qt6::Gui Qt6::Widgets Qt6::PrintSupport kovrel_platform_font kovrel_platform_ui
  kovrel_platform_reporting kovrel_shell)

# Everything a target links, followed through each target's link interface.
function(kovrel_link_closure target out)
  set(seen "")
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending item)
    if(NOT TARGET ${item})
      continue()
    endif()
    get_target_property(aliased ${item} ALIASED_TARGET)
    if(aliased)
      set(item ${aliased})
    endif()
    if(item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    set(links "")
    foreach(property IN ITEMS LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(imported ${item} IMPORTED)
      if(imported AND property STREQUAL "LINK_LIBRARIES")
        continue()
      endif()
      get_target_property(value ${item} ${property})
      if(value)
        list(APPEND links ${value})
      endif()
    endforeach()
    foreach(link IN LISTS links)
      # A static library's private links show as $<LINK_ONLY:...>; they are still linked.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(NOT link MATCHES "\\$<")
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# kovrel_guard_no_widgets(<target>): a test that fails when the target's link closure (taken at configure
# time) holds Widgets or anything of the screen side.
function(kovrel_guard_no_widgets target)
  kovrel_link_closure(${target} links)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}-links.txt)
  file(WRITE ${file} "${links}")
  string(REPLACE ";" "," forbidden "${KOVREL_SCREEN_SIDE}")
  add_test(NAME ${target}_links_no_widgets
    COMMAND ${CMAKE_COMMAND} -DLINKS_FILE=${file} -DTARGET=${target} -DFORBIDDEN=${forbidden}
            -P ${CMAKE_SOURCE_DIR}/cmake/NoWidgetsLinked.cmake)
endfunction()
