# orvelia_add_test_suite(<folder> [UI] SOURCES <files...>)
# One GoogleTest executable per source folder, run by CTest in a fixed zone and locale.
# The shared main gives every test a fresh temporary home.
function(orvelia_add_test_suite folder)
    cmake_parse_arguments(ARG "UI" "" "SOURCES;LIBS" ${ARGN})
    set(target ${folder}_tests)
    add_executable(${target} ${ARG_SOURCES})
    if(ARG_UI)
        target_link_libraries(${target} PRIVATE orvelia_testmain_ui orvelia_ui)
    else()
        target_link_libraries(${target} PRIVATE orvelia_testmain_core orvelia_core)
    endif()
    target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock ${ARG_LIBS})
    target_compile_definitions(${target} PRIVATE
        ORVELIA_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    add_test(NAME ${folder} COMMAND ${target})
    set_tests_properties(${folder} PROPERTIES
        ENVIRONMENT "TZ=Europe/Helsinki;QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;ORVELIA_TEST_OUTPUT_DIR=${CMAKE_BINARY_DIR}/test-output/${folder}"
        TIMEOUT 900)
endfunction()

# orvelia_qt_first(<target>)
# The program's Qt libraries come first in the order in which the dynamic linker looks up
# symbols: every look-up of a Qt symbol, from the program itself and from the plug-ins that
# Qt loads while it starts, then stops at the library that has it instead of asking the
# program's other libraries first.
function(orvelia_qt_first target)
    target_link_options(${target} BEFORE PRIVATE
        "LINKER:--push-state,--no-as-needed"
        "$<TARGET_LINKER_FILE:Qt6::Widgets>" "$<TARGET_LINKER_FILE:Qt6::Gui>" "$<TARGET_LINKER_FILE:Qt6::Core>"
        "LINKER:--pop-state")
endfunction()

# orvelia_add_wm_test(<folder> <gtest filter>)
# The tests of a folder's executable that need a window manager, run on a virtual screen of their
# own with openbox (tests/common/underwm); skipped where Xvfb or openbox is missing.
function(orvelia_add_wm_test folder filter)
    add_test(NAME ${folder}_wm COMMAND ${PROJECT_SOURCE_DIR}/tests/common/underwm $<TARGET_FILE:${folder}_tests> --gtest_filter=${filter})
    set_tests_properties(${folder}_wm PROPERTIES
        ENVIRONMENT "TZ=Europe/Helsinki;LC_ALL=C.UTF-8;ORVELIA_TEST_OUTPUT_DIR=${CMAKE_BINARY_DIR}/test-output/${folder}_wm"
        SKIP_RETURN_CODE 77
        TIMEOUT 300)
endfunction()
