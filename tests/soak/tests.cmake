# A million random keys into each program: no error trap outside empty problem positions, and
# (under the sanitizer build) no memory or undefined-behaviour fault.
foreach(prog ambrel bostrain cavellun dorvik evrasse fennowy)
  add_test(NAME soak_${prog} COMMAND soak --keys 1000000 ${prog})
  set_tests_properties(soak_${prog} PROPERTIES TIMEOUT 1200)
endforeach()
