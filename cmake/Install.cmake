# `cmake --install`: the programs in bin/, what they load in share/tamberlo/, and the entry, icon and description
# that desktops show in their menus and software centres.

set(TAMBERLO_HOMEPAGE "https://tamberlo.example/" CACHE STRING
    "Where the game is published, with a trailing slash; its screens/ holds the pictures of docs/screens")
# The desktop knows the game by its package id, as the stores do.
set(TAMBERLO_APP_ID "${TAMBERLO_PACKAGE_ID}")
if(TAMBERLO_APP_ID STREQUAL "")
  set(TAMBERLO_APP_ID example.tamberlo.world)
endif()

set(TAMBERLO_METAINFO "${PROJECT_BINARY_DIR}/packaging/${TAMBERLO_APP_ID}.metainfo.xml")
configure_file(packaging/tamberlo.metainfo.xml.in "${TAMBERLO_METAINFO}" @ONLY)

install(TARGETS tamberlo tamberlo-backend DESTINATION bin)
install(DIRECTORY "${TAMBERLO_ASSETS}" DESTINATION share/tamberlo PATTERN "*.stamp" EXCLUDE)
install(FILES "${TAMBERLO_METAINFO}" DESTINATION share/metainfo)

set(icons "${TAMBERLO_ASSETS}/images")
foreach(size_picture IN ITEMS 48:desktop/icon48 64:icon 128:icon@2 256:icon@4 512:desktop/icon128@4)
  string(REPLACE ":" ";" size_picture "${size_picture}")
  list(GET size_picture 0 size)
  list(GET size_picture 1 picture)
  install(FILES "${icons}/${picture}.png" DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME tamberlo.png)
endforeach()

# The prefix is known only now, since `--prefix` may change it.
install(CODE "set(template \"${PROJECT_SOURCE_DIR}/packaging/tamberlo.desktop.in\")")
install(CODE "set(entry \"${TAMBERLO_APP_ID}.desktop\")")
install(CODE [[
  get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
  configure_file("${template}" "$ENV{DESTDIR}${prefix}/share/applications/${entry}")
]])
