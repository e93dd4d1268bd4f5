# Where `cmake --install` puts things, and one-line installs for programs and
# the project's own shared libraries.
#
#   P/bin              the programs, the desktop service among them: a program
#                      finds the others, and the service, beside itself
#   P/LIB              liblodestar.so (versioned), pkgconfig/lodestar.pc
#   P/LIB/pathwise     the project's other shared libraries, private to its
#                      programs and to LODESTAR
#   P/include          lodestar.h
#   P/share/pathwise   the tracker's help file with its project, and the demo
#
# Every installed program and library finds the libraries it needs through
# a RUNPATH relative to its own place ($ORIGIN), so the tree works wherever
# it is installed or unpacked, without environment variables.
#
# LIB is CMAKE_INSTALL_LIBDIR: lib for a prefix of one's own, the multiarch
# folder (lib/x86_64-linux-gnu) when a Debian package build passes it.

include(GNUInstallDirs)
set(PATHWISE_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
set(PATHWISE_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR})
set(PATHWISE_INSTALL_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/pathwise)
set(PATHWISE_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR})
set(PATHWISE_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/pathwise)
set(PATHWISE_INSTALL_MANDIR ${CMAKE_INSTALL_MANDIR}/man1)

# The RUNPATH entry that leads from a file installed in `from` to the
# private library folder.
function(pathwise_origin_path out from)
    file(RELATIVE_PATH _relative /${from} /${PATHWISE_INSTALL_PRIVATE_LIBDIR})
    if(_relative STREQUAL "")
        set(${out} "$ORIGIN" PARENT_SCOPE)
    else()
        set(${out} "$ORIGIN/${_relative}" PARENT_SCOPE)
    endif()
endfunction()

# pathwise_install_program(TARGET [MAN PAGE])
# Installs a program into P/bin, able to find the private libraries from
# there; MAN names its manual page in packaging/man.
function(pathwise_install_program target)
    cmake_parse_arguments(P "" "MAN" "" ${ARGN})
    pathwise_origin_path(_runpath ${PATHWISE_INSTALL_BINDIR})
    # A program linked with LODESTAR (the word processor) finds it in P/lib.
    file(RELATIVE_PATH _lib /${PATHWISE_INSTALL_BINDIR} /${PATHWISE_INSTALL_LIBDIR})
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "${_runpath};$ORIGIN/${_lib}")
    install(TARGETS ${target} RUNTIME DESTINATION ${PATHWISE_INSTALL_BINDIR})
    if(P_MAN)
        install(FILES ${PROJECT_SOURCE_DIR}/packaging/man/${P_MAN}
            DESTINATION ${PATHWISE_INSTALL_MANDIR})
    endif()
endfunction()

# pathwise_install_private_library(TARGET ...)
# Installs shared libraries of the project's own into P/lib/pathwise.
function(pathwise_install_private_library)
    pathwise_origin_path(_runpath ${PATHWISE_INSTALL_PRIVATE_LIBDIR})
    foreach(target IN LISTS ARGN)
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "${_runpath}")
        install(TARGETS ${target} LIBRARY DESTINATION ${PATHWISE_INSTALL_PRIVATE_LIBDIR})
    endforeach()
endfunction()
