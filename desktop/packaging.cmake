# The Debian package, built from the install rules by `cpack -G DEB`.
set(CPACK_PACKAGE_NAME scrivane)
set(CPACK_PACKAGE_VENDOR "Scrivane")
set(CPACK_PACKAGE_CONTACT "Scrivane <scrivane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small plain-text editor with a French interface")
set(CPACK_PACKAGE_DESCRIPTION
    "Scrivane edits one code page 1252 text file at a time in a single window,\n\
with every command on the right-click menu and the function keys. Beside\n\
editing it enciphers the whole text under a password, calculates on dates,\n\
offers a pocket calculator and generates passwords. The interface and the\n\
guide (F1) are in French. scrivane-cipher enciphers files from the command\n\
line in the same format.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the binaries themselves; Qt loads the display
# plugins and its French dialogs at run time, so those are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libsodium, which the secure cipher version needs, is named as well, so the
# package states it even where dpkg-shlibdeps is missing.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, libsodium23")
# F1 hands the guide to the desktop's viewer of ".chm" files.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xchm")
# Spell checking needs a French Hunspell dictionary; without one its menu
# entry stays disabled. Hunspell itself comes from the binaries.
string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS ", hunspell-fr")

include(CPack)
