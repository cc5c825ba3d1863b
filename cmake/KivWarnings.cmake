# Warning flags for the project's own targets. Qt's headers come in through
# imported targets as system includes, so -Werror only bites our code.
function(kiv_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
  if(KIV_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
