# Builds the provider binary with the release preset, as scripts/install.sh does. Run with cmake -P from the
# source directory.
foreach(step "--preset;release" "--build;--preset;release;--target;terraform-provider-corvellan")
  execute_process(COMMAND ${CMAKE_COMMAND} ${step} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
