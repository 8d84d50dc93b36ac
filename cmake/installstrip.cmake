# Run at the end of `cmake --install`: the installed program and its modules go without their
# debug data, which the build keeps for the tests and benchmarks (the executable is twenty times
# its stripped size with it). With ORVELIA_INSTALL_DEBUG the debug data stays beside them in a
# .debug folder, where gdb finds it through the link left in each file. `cmake --install --strip`
# strips everything itself and this does nothing.
if(CMAKE_INSTALL_DO_STRIP)
    return()
endif()
set(juuri "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(GLOB moduulit "${juuri}/lib/orvelia/*")
foreach(tiedosto "${juuri}/bin/orvelia" ${moduulit})
    if(IS_DIRECTORY "${tiedosto}" OR NOT EXISTS "${tiedosto}")
        continue()
    endif()
    get_filename_component(kansio "${tiedosto}" DIRECTORY)
    get_filename_component(nimi "${tiedosto}" NAME)
    if(ORVELIA_INSTALL_DEBUG)
        file(MAKE_DIRECTORY "${kansio}/.debug")
        execute_process(COMMAND "${ORVELIA_OBJCOPY}" --only-keep-debug --compress-debug-sections
                "${tiedosto}" "${kansio}/.debug/${nimi}.debug" COMMAND_ERROR_IS_FATAL ANY)
    endif()
    execute_process(COMMAND "${ORVELIA_STRIP}" --strip-unneeded "${tiedosto}" COMMAND_ERROR_IS_FATAL ANY)
    if(ORVELIA_INSTALL_DEBUG)
        execute_process(COMMAND "${ORVELIA_OBJCOPY}" "--add-gnu-debuglink=${kansio}/.debug/${nimi}.debug"
                "${tiedosto}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
    message(STATUS "Stripped: ${tiedosto}")
endforeach()
