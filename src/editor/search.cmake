# Find and replace, case conversion and ROT13.
list(APPEND EDITOR_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ansi_case.cpp
    ${CMAKE_CURRENT_LIST_DIR}/linear_matcher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lower_capitals.cpp
    ${CMAKE_CURRENT_LIST_DIR}/not_found_notice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/replace_all.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rott13.cpp
    ${CMAKE_CURRENT_LIST_DIR}/search.cpp
    ${CMAKE_CURRENT_LIST_DIR}/u_conv.cpp
)
list(APPEND EDITOR_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/find_dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/find_in_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/replace_all_in_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/replace_dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/search_dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/transform_selection.cpp
)
