# Find and replace, case conversion and ROT13.
if(TARGET scrivane_core_editor)
    scrivane_test(editor_search_core_tests
        ${CMAKE_CURRENT_LIST_DIR}/search_scan_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/replace_all_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/transforms_test.cpp
    )
    target_link_libraries(editor_search_core_tests PRIVATE scrivane_core_editor)
endif()
