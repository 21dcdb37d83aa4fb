# Read by CTest after the discovered test lists: the campaign's balance test
# reads the records that the mission balance tests leave, so it runs after
# them whenever they run in the same CTest run.
set(balance_missions "")
foreach(t IN LISTS content_test_names)
  if(t MATCHES "MissionBalance\\.KeepsItsBand/")
    list(APPEND balance_missions "${t}")
  endif()
endforeach()
foreach(t IN LISTS content_test_names)
  if(t MATCHES "^content\\.Balance\\.")
    set_tests_properties("${t}" PROPERTIES DEPENDS "${balance_missions}")
  endif()
endforeach()
