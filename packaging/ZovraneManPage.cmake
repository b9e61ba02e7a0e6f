# zovrane_add_man_page(PROGRAM SOURCE): the manual page of the target
# PROGRAM, written in scdoc's format in SOURCE (NAME.SECTION.scd, beside the
# program's own sources). It is made into NAME.SECTION.gz with everything
# else and installed into the manual's folder for its section. The target
# keeps the page's source in its property ZOVRANE_MAN_PAGE, for the test
# that holds the page's options against the program's --help.
find_program(ZOVRANE_SCDOC scdoc)
find_program(ZOVRANE_GZIP gzip)
# The pages' footer shows the release's date, not the build's.
execute_process(COMMAND date -u -d "${ZOVRANE_RELEASE_DATE} 12:00" +%s
  OUTPUT_VARIABLE zovrane_release_epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

function(zovrane_add_man_page program source)
  set(source_path ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  set_property(TARGET ${program} PROPERTY ZOVRANE_MAN_PAGE ${source_path})
  if(NOT ZOVRANE_SCDOC OR NOT ZOVRANE_GZIP)
    message(WARNING "scdoc or gzip is missing (scripts/install-deps): the manual page ${source} is not made")
    return()
  endif()
  get_filename_component(page ${source} NAME_WLE)
  string(REGEX MATCH "[1-9]$" section ${page})
  set(made ${CMAKE_CURRENT_BINARY_DIR}/${page})
  # gzip -n: no name or time in the header, so that the same page makes the
  # same bytes.
  add_custom_command(OUTPUT ${made}.gz
    COMMAND sh -c "SOURCE_DATE_EPOCH=${zovrane_release_epoch} '${ZOVRANE_SCDOC}' <'${source_path}' >'${made}' && '${ZOVRANE_GZIP}' -9nf '${made}'"
    DEPENDS ${source_path}
    COMMENT "Manual page ${page}"
    VERBATIM)
  add_custom_target(${page}-page ALL DEPENDS ${made}.gz)
  install(FILES ${made}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
