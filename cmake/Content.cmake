# Keeps a copy of content/ among the assets.

# The old copy goes first, or the texts of a renamed file would stand in it twice.
asset_step(content "Copying the content" FROM content/*.json
  RUN COMMAND "${CMAKE_COMMAND}" -E rm -rf "${TAMBERLO_ASSETS}/content"
      COMMAND "${CMAKE_COMMAND}" -E copy_directory "${PROJECT_SOURCE_DIR}/content" "${TAMBERLO_ASSETS}/content")
