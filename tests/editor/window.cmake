# Tests of the main window's rules (no display needed).
scrivane_test(editor_window_core_tests
    ${CMAKE_CURRENT_LIST_DIR}/window/command_line_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/caption_and_paths_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/color_cycle_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/font_size_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/key_table_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/menu_entries_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window/window_centre_test.cpp
)
target_link_libraries(editor_window_core_tests PRIVATE scrivane_core_editor)
