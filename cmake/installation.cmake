# Installation and the Debian package: the programs in bin/, their own files under share/chiffrix/,
# menu entries, icons, metainfo and manual pages. Included last from the root CMakeLists.txt.
include(GNUInstallDirs)

target_compile_definitions(chiffrix PRIVATE CHIFFRIX_VERSION="${PROJECT_VERSION}")
target_compile_definitions(segmira PRIVATE SEGMIRA_VERSION="${PROJECT_VERSION}")

# chiffrix finds its pictures and samples beside itself in the build tree, and in share/chiffrix
# (../share/chiffrix from bin/) once installed: both places hold the same tree.
set(CHIFFRIX_DATADIR ${CMAKE_INSTALL_DATADIR}/chiffrix)
file(GLOB CHIFFRIX_PICTURES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/beside/*)
file(GLOB CHIFFRIX_SAMPLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/samples/*)
file(GLOB CHIFFRIX_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/doc/*.html)
foreach(f IN LISTS CHIFFRIX_PICTURES)
  get_filename_component(n "${f}" NAME)
  configure_file("${f}" "${CMAKE_BINARY_DIR}/${n}" COPYONLY)
endforeach()
foreach(f IN LISTS CHIFFRIX_SAMPLES)
  get_filename_component(n "${f}" NAME)
  configure_file("${f}" "${CMAKE_BINARY_DIR}/exemples/${n}" COPYONLY)
endforeach()

install(TARGETS chiffrix segmira RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS chiffrix_graphique chiffrix_imprimante LIBRARY DESTINATION ${CHIFFRIX_MODULESDIR})
install(FILES ${CHIFFRIX_PICTURES} DESTINATION ${CHIFFRIX_DATADIR})
install(FILES ${CHIFFRIX_SAMPLES} DESTINATION ${CHIFFRIX_DATADIR}/exemples)
install(FILES ${CHIFFRIX_PAGES} DESTINATION ${CHIFFRIX_DATADIR}/doc)

set(CHIFFRIX_DESKTOP ${CMAKE_SOURCE_DIR}/assets/desktop)
install(FILES ${CHIFFRIX_DESKTOP}/fr.chiffrix.Chiffrix.metainfo.xml ${CHIFFRIX_DESKTOP}/fr.chiffrix.Segmira.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Manual pages and the changelog are installed compressed, as Debian wants them (gzip -n: the
# same bytes at every build).
set(CHIFFRIX_GZ ${CMAKE_BINARY_DIR}/gz)
configure_file(${CMAKE_SOURCE_DIR}/assets/paquet/changelog.in ${CHIFFRIX_GZ}/changelog @ONLY)
set(CHIFFRIX_GZ_FILES)
foreach(f ${CHIFFRIX_DESKTOP}/chiffrix.1 ${CHIFFRIX_DESKTOP}/segmira.1 ${CHIFFRIX_GZ}/changelog)
  get_filename_component(n "${f}" NAME)
  add_custom_command(OUTPUT ${CHIFFRIX_GZ}/${n}.gz COMMAND gzip -9n -c ${f} > ${CHIFFRIX_GZ}/${n}.gz DEPENDS ${f}
                     VERBATIM)
  list(APPEND CHIFFRIX_GZ_FILES ${CHIFFRIX_GZ}/${n}.gz)
endforeach()
add_custom_target(chiffrix_gz ALL DEPENDS ${CHIFFRIX_GZ_FILES})
add_dependencies(chiffrix chiffrix_gz)
set(CHIFFRIX_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/chiffrix)
install(FILES ${CMAKE_SOURCE_DIR}/assets/paquet/copyright ${CHIFFRIX_GZ}/changelog.gz DESTINATION ${CHIFFRIX_DOCDIR})
# What lintian is told to let pass, each with its reason written beside it in the file.
install(FILES ${CMAKE_SOURCE_DIR}/assets/paquet/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME chiffrix)
foreach(program chiffrix segmira)
  install(FILES ${CHIFFRIX_DESKTOP}/${program}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CHIFFRIX_GZ}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${CHIFFRIX_DESKTOP}/icons/${program}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size 16 24 32 48 64 128 256)
    install(FILES ${CHIFFRIX_DESKTOP}/icons/${size}/${program}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endforeach()

if(CHIFFRIX_TESTS)
  add_test(NAME installation COMMAND bash ${CMAKE_SOURCE_DIR}/tests/installation/test_installation.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(installation PROPERTIES TIMEOUT 120)
endif()

# The Debian package (./package.sh). dpkg-shlibdeps names every shared library the programs link,
# Qt's included, with the versions of the system that built it; the list below adds what the
# programs need without linking it. One package per line.
set(CHIFFRIX_DEB_RUNTIME
  qt6-translations-l10n  # "Oui", "Non", "Annuler" in the message boxes
  fonts-liberation       # the fonts the windows name, metric twins
  fonts-noto-core        # Arabic glyphs for segmira
  fonts-comic-neue       # the splash font
  xdg-utils              # opens the history, the answers and the pages with the desktop's programs
)
list(JOIN CHIFFRIX_DEB_RUNTIME ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME chiffrix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Équipe Chiffrix <equipe@chiffrix.fr>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Équipe Chiffrix <equipe@chiffrix.fr>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "entraînement en mathématiques et leçon sur le milieu")
# Lines of the long description: under 80 characters each.
set(CPACK_PACKAGE_DESCRIPTION "Chiffrix, « Maths à Zoum... », entraîne les élèves de 11 à 15 ans
au calcul mental et écrit, avec des quizz préparés par l'enseignant,
des fiches et une interrogation projetée.
Segmira est une petite leçon en arabe sur le repérage et le milieu
d'un segment.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
