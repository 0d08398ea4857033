# The main window's rules: command line, caption, colour cycle, keys, menu,
# font size, path names.
list(APPEND EDITOR_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/command_line.cpp
    ${CMAKE_CURRENT_LIST_DIR}/caption.cpp
    ${CMAKE_CURRENT_LIST_DIR}/color_cycle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/font_size.cpp
    ${CMAKE_CURRENT_LIST_DIR}/path_names.cpp
    ${CMAKE_CURRENT_LIST_DIR}/key_table.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menu_entries.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_centre.cpp
)
