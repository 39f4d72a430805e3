# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack before it builds a package. Without dpkg-shlibdeps CPack writes a .deb that
# depends on none of the libraries the program links against, and says so only in passing; such
# a package installs and then cannot start, so it is not built at all. The tool is looked for on
# the PATH, as a shell would find it.
if(CPACK_GENERATOR STREQUAL "DEB")
    find_program(TILVAR_DPKG_SHLIBDEPS dpkg-shlibdeps NO_CACHE NO_CMAKE_SYSTEM_PATH)
    if(NOT TILVAR_DPKG_SHLIBDEPS)
        message(FATAL_ERROR "The Debian package needs dpkg-shlibdeps to list the libraries it "
            "depends on. Install it (apt-get install dpkg-dev) and run cpack again.")
    endif()
endif()
