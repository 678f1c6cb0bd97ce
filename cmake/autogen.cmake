# Sources are picked up per folder by glob. When the set of sources changes, moc must look at the
# new ones, but its step only reruns when a file it saw before changes: forget its timestamp so it
# runs again.
function(trophalia_moc_on_new_sources target)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.list)
  string(JOIN "\n" current ${ARGN})
  set(previous "")
  if(EXISTS ${list_file})
    file(READ ${list_file} previous)
  endif()
  if(NOT previous STREQUAL current)
    file(WRITE ${list_file} "${current}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()
