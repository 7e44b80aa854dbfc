# qb_compile_tables(SRC_DIR OUT_DIR)
# Compiles every SRC_DIR/<Name>.csv into OUT_DIR/<Name> with tablec at build time; the
# target qb_tables (part of ALL) stands for all of them. A bad source fails the build with
# its file:line:column.
function(qb_compile_tables src_dir out_dir)
  file(GLOB sources CONFIGURE_DEPENDS ${src_dir}/*.csv)
  set(outputs)
  foreach(src IN LISTS sources)
    get_filename_component(name ${src} NAME_WLE)
    set(out ${out_dir}/${name})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND tablec compile ${src} -o ${out}
      DEPENDS ${src} tablec
      COMMENT "Compiling table ${name}"
      VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(qb_tables ALL DEPENDS ${outputs})
endfunction()
