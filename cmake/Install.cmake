# `cmake --install`: the programs beside their assets, links to them in bin/, and an entry in the application menu.

set(home lib/tamberlo)
install(TARGETS tamberlo tamberlo-backend DESTINATION ${home})
install(DIRECTORY "${TAMBERLO_ASSETS}" DESTINATION ${home} PATTERN "*.stamp" EXCLUDE)

# The prefix is known only now, since `--prefix` may change it.
install(CODE "set(template \"${PROJECT_SOURCE_DIR}/packaging/tamberlo.desktop.in\")")
install(CODE [[
  get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
  set(home "${prefix}/lib/tamberlo")
  configure_file("${template}" "$ENV{DESTDIR}${prefix}/share/applications/tamberlo.desktop")
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${prefix}/bin")
  foreach(program tamberlo tamberlo-backend)
    file(CREATE_LINK "../lib/tamberlo/${program}" "$ENV{DESTDIR}${prefix}/bin/${program}" SYMBOLIC)
  endforeach()
]])
