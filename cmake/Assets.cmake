# Programs look for their assets in ../share/huehaul, counted from their own folder. In the build tree that folder links
# to the sources, so an edited asset needs no build.
set(asset_folder ${PROJECT_BINARY_DIR}/share/huehaul)
file(MAKE_DIRECTORY ${asset_folder})

file(GLOB assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(asset IN LISTS assets)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${asset} ${asset_folder}/${asset} SYMBOLIC)
endforeach()

find_file(HUEHAUL_FONT LeagueSpartan-ExtraBold.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED
    NO_CMAKE_FIND_ROOT_PATH)
configure_file(${HUEHAUL_FONT} ${asset_folder}/Fonts/Main.otf COPYONLY)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/huehaul)
install(FILES ${HUEHAUL_FONT} DESTINATION share/huehaul/Fonts RENAME Main.otf)
