# SPDX-FileCopyrightText: 2026 The Vantrel authors
# SPDX-License-Identifier: MIT

# The hardening Debian builds its packages with, for the programs that ship and the libraries they
# are made of: fortified libc calls, stack protector and stack clash probes, control-flow
# protection, position independent executables, and a read-only relocation table resolved at
# start-up. hardening-check verifies the result (tests/install). Off by default in unoptimised
# builds, where _FORTIFY_SOURCE does nothing, and under the sanitizers and the fuzzer, which
# instrument the same places themselves. The tests and tools keep their plain flags.
set(hardening_default OFF)
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$" AND NOT VANTREL_SANITIZE
   AND NOT VANTREL_FUZZ)
  set(hardening_default ON)
endif()
option(VANTREL_HARDEN "Build the shipped programs with the hardening flags of Debian packages"
       ${hardening_default})

# Called once every target is defined. The static libraries get the compile flags too, since most
# of each program's code is theirs.
function(vantrel_harden_shipped_programs)
  if(NOT VANTREL_HARDEN)
    return()
  endif()
  include(CheckPIESupported)
  check_pie_supported()
  foreach(target vantrel_ciphers vantrel_cli_lib vantrel-cli vantrel_background vantrel_animation
                 vantrel_window vantrel)
    if(NOT TARGET ${target})
      continue()
    endif()
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    # -U first, in case the compiler already defines _FORTIFY_SOURCE at another level.
    target_compile_options(${target} PRIVATE -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3
                           -fstack-protector-strong -fstack-clash-protection -fcf-protection)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_link_options(${target} PRIVATE -Wl,-z,relro,-z,now)
    endif()
  endforeach()
endfunction()
