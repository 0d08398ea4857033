# Find and replace, case conversion and ROT13.
if(TARGET scrivane_core_editor)
    scrivane_test(editor_search_core_tests
        ${CMAKE_CURRENT_LIST_DIR}/search_scan_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/replace_all_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/transforms_test.cpp
    )
    target_link_libraries(editor_search_core_tests PRIVATE scrivane_core_editor)
endif()

if(NOT SCRIVANE_CORE_ONLY AND TARGET scrivane_ui_editor)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    scrivane_test(editor_search_window_tests
        ${CMAKE_CURRENT_LIST_DIR}/search_dialogs_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/search_text_area_test.cpp
    )
    target_link_libraries(editor_search_window_tests PRIVATE scrivane_ui_editor
                          scrivane_test_support Qt6::Test)
endif()

if(NOT SCRIVANE_CORE_ONLY AND TARGET scrivane_ui_app)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    scrivane_test(editor_search_form_tests ${CMAKE_CURRENT_LIST_DIR}/search_form_test.cpp)
    target_link_libraries(editor_search_form_tests PRIVATE scrivane_ui_app scrivane_test_support
                          Qt6::Test)
endif()
