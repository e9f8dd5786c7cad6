# Helpers to pick up the sources of an engine module and to test whether a module is part of the build.
function(zot_module_enabled name out)
  if(ZOT_MODULES STREQUAL "all" OR name IN_LIST ZOT_MODULES)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()
