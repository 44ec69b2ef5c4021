# Keeps a copy of content/ among the assets.

file(GLOB_RECURSE contentFiles CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/content/*.json")
set(contentStamp "${PROJECT_BINARY_DIR}/obj/content.stamp")

# The old copy goes first, or the texts of a renamed file would stand in it twice.
add_custom_command(
  OUTPUT "${contentStamp}"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${TAMBERLO_ASSETS}/content"
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${PROJECT_SOURCE_DIR}/content" "${TAMBERLO_ASSETS}/content"
  COMMAND "${CMAKE_COMMAND}" -E touch "${contentStamp}"
  DEPENDS ${contentFiles}
  COMMENT "Copying the content")
add_custom_target(content DEPENDS "${contentStamp}")
add_dependencies(assets content)
