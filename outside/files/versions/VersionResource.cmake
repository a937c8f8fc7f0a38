# version_resource(TARGET NAME OS TYPE SUBTYPE FILE_VERSION PRODUCT_VERSION DESCRIPTION)
# Gives TARGET the version resource of the installed file NAME of the set: file and product
# version as text (the values the product pages read) and as numbers.
function(version_resource target file os type subtype version product description)
  string(REPLACE "." "," numbers ${version})
  string(REPLACE "." "," product_numbers ${product})
  get_filename_component(internal ${file} NAME_WE)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/versions/${target}.rc)
  configure_file(${CMAKE_SOURCE_DIR}/outside/files/versions/Version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()
