# With Ninja, CMake 3.25's automoc does not rescan a target whose source list
# grew at reconfigure time, so new Q_OBJECT headers get no moc code and the
# link fails. Forget the autogen stamp whenever the list changes.
function(kiv_autogen_refresh target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(binary_dir ${target} BINARY_DIR)
  string(SHA1 digest "${sources}")
  set(record ${binary_dir}/${target}_autogen_sources.sha1)
  if(EXISTS ${record})
    file(READ ${record} previous)
  else()
    set(previous "")
  endif()
  if(NOT previous STREQUAL digest)
    file(REMOVE ${binary_dir}/${target}_autogen/timestamp)
    file(WRITE ${record} "${digest}")
  endif()
endfunction()
