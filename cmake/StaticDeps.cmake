# The self-contained build (CORVELLAN_STATIC_DEPS): every library the provider links except the C library
# family goes into the binary from its static archive, so that the binary runs on a system without this
# system's shared libraries and starts without the dynamic loader resolving thousands of symbols.
#
# Include this file before the find_package calls: the find modules that know a static form add what it needs.
# Once all are found, corvellan_static_closure() points the imported targets the project links, and everything
# they link, at static archives, whatever the modules found (a cache from a shared configuration included).

set(OPENSSL_USE_STATIC_LIBS TRUE)
set(Protobuf_USE_STATIC_LIBS ON)
set(ZLIB_USE_STATIC_LIBS ON)

# Debian ships fmt without a static archive; its header-only form compiles it into the binary instead.
add_library(fmt::fmt INTERFACE IMPORTED)
set_target_properties(fmt::fmt PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)

# The C++ runtime goes in as well; a shared library the binary ends up not using is not recorded as needed.
add_link_options(-static-libstdc++ -static-libgcc LINKER:--as-needed)
# The shared libraries that remain are loaded from the system's own directories: no search path of this machine
# goes into the binary (the link directories of libcurl's libraries would otherwise make one ending in an
# empty entry, which means the working directory).
set(CMAKE_SKIP_BUILD_RPATH ON)

# The libraries that stay shared because no usable static archive of them is installed.
set_property(GLOBAL PROPERTY CORVELLAN_SHARED_LEFT "")

# The C library family, always shared.
set(_corvellan_c_family c m dl pthread rt resolv util)
# Libraries whose static archive cannot be used: Debian's libsasl2.a carries its database plugins, which need
# the MySQL, PostgreSQL, SQLite and Berkeley DB client libraries.
set(_corvellan_shared_only sasl2)

# The static archive of library NAME (as in -lNAME) where the compiler finds one, else "-lNAME".
function(_corvellan_archive_of_name name out)
  if(name IN_LIST _corvellan_c_family)
    set(${out} "-l${name}" PARENT_SCOPE)
    return()
  endif()
  if(name IN_LIST _corvellan_shared_only)
    set_property(GLOBAL APPEND PROPERTY CORVELLAN_SHARED_LEFT ${name})
    set(${out} "-l${name}" PARENT_SCOPE)
    return()
  endif()
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=lib${name}.a
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(IS_ABSOLUTE "${path}" AND EXISTS "${path}")
    set(${out} "${path}" PARENT_SCOPE)
  else()
    set_property(GLOBAL APPEND PROPERTY CORVELLAN_SHARED_LEFT ${name})
    set(${out} "-l${name}" PARENT_SCOPE)
  endif()
endfunction()

# The static archive installed beside the shared library PATH, else PATH itself.
function(_corvellan_archive_of_path path out)
  get_filename_component(dir "${path}" DIRECTORY)
  get_filename_component(file "${path}" NAME)
  string(REGEX REPLACE "\\.so(\\.[0-9]+)*$" ".a" archive "${file}")
  if(archive STREQUAL file OR EXISTS "${dir}/${archive}")
    set(${out} "${dir}/${archive}" PARENT_SCOPE)
  else()
    string(REGEX REPLACE "^lib|\\.so.*$" "" name "${file}")
    set_property(GLOBAL APPEND PROPERTY CORVELLAN_SHARED_LEFT ${name})
    set(${out} "${path}" PARENT_SCOPE)
  endif()
endfunction()

# One link item with the static archive in place of a shared library; targets are left for the caller.
function(_corvellan_static_item item out)
  if(item MATCHES "^-l(.+)$")
    _corvellan_archive_of_name(${CMAKE_MATCH_1} item)
  elseif(IS_ABSOLUTE "${item}" AND item MATCHES "\\.so(\\.[0-9]+)*$")
    _corvellan_archive_of_path(${item} item)
  endif()
  set(${out} "${item}" PARENT_SCOPE)
endfunction()

# Points each imported target given, and every imported target it links directly or through others, at the
# static archive of its library, and does the same for the plain libraries they name.
function(corvellan_static_closure)
  set(queue ${ARGN})
  set(seen)
  while(queue)
    list(POP_FRONT queue target)
    if(target IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${target})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(configs ${target} IMPORTED_CONFIGURATIONS)
      set(props IMPORTED_LOCATION)
      foreach(c IN LISTS configs)
        list(APPEND props IMPORTED_LOCATION_${c})
      endforeach()
      foreach(p IN LISTS props)
        get_target_property(location ${target} ${p})
        if(location)
          _corvellan_static_item("${location}" location)
          set_target_properties(${target} PROPERTIES ${p} "${location}")
        endif()
      endforeach()
    endif()
    get_target_property(libs ${target} INTERFACE_LINK_LIBRARIES)
    if(NOT libs)
      continue()
    endif()
    set(static_libs)
    foreach(item IN LISTS libs)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" bare "${item}")
      if(TARGET ${bare})
        get_target_property(imported ${bare} IMPORTED)
        if(imported)
          list(APPEND queue ${bare})
        endif()
      else()
        _corvellan_static_item("${item}" item)
      endif()
      list(APPEND static_libs "${item}")
    endforeach()
    set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${static_libs}")
  endwhile()
endfunction()

# libcurl's static archive needs the libraries its package file names as private; their own private
# libraries are found through their package files, listed here because libcurl's names none of them.
function(corvellan_static_curl)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(CURL_STATIC REQUIRED libcurl librtmp libssh2 libpsl libidn2 ldap libnghttp2 libzstd
                    libbrotlidec krb5-gssapi)
  set(libs)
  foreach(name IN LISTS CURL_STATIC_STATIC_LIBRARIES)
    if(NOT name STREQUAL "curl")
      list(APPEND libs "-l${name}")
    endif()
  endforeach()
  set_target_properties(CURL::libcurl PROPERTIES INTERFACE_LINK_LIBRARIES "${libs}")
  set_property(TARGET CURL::libcurl APPEND PROPERTY INTERFACE_LINK_DIRECTORIES ${CURL_STATIC_STATIC_LIBRARY_DIRS})
endfunction()

# Reports what stays shared.
function(corvellan_static_report)
  get_property(left GLOBAL PROPERTY CORVELLAN_SHARED_LEFT)
  list(REMOVE_DUPLICATES left)
  message(STATUS "Static build; linked shared for want of a usable static archive: ${left}")
endfunction()
