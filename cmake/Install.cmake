# cmake --install: the distribution folder goes into lib/vesk, and each program gets a link on the PATH. A program
# finds the other four beside its real file.
set(installed_dist lib/vesk)

install(DIRECTORY ${VESK_DIST}/ DESTINATION ${installed_dist} USE_SOURCE_PERMISSIONS MESSAGE_NEVER)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/links)
foreach(program VESKO VESKODSP VESKSUB VESKUTIL VESKHELP)
    string(TOLOWER ${program} command)
    file(CREATE_LINK ../${installed_dist}/${program}.EXE ${PROJECT_BINARY_DIR}/links/${command} SYMBOLIC)
    install(FILES ${PROJECT_BINARY_DIR}/links/${command} DESTINATION bin)
endforeach()

install(CODE "message(STATUS \"To make a station:  cd \${CMAKE_INSTALL_PREFIX}/${installed_dist} && veskhelp /SETUP\")")
